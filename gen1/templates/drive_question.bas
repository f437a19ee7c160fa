# The working-drive question (GOSUB 30700) at row CV% for the subject A$:
# an empty answer keeps WD$; A to E, with or without the colon.
30700 IN%=0:LOCATE CV%,3:COLOR 10:GOSUB 1520:PRINT "Enter Drive ";A$;" (Default: ";WD$;") -";:GOSUB 30
30710 IF AX$="" THEN AX$=WD$
30720 IF LEN(AX$)>2 OR (LEN(AX$)=2 AND RIGHT$(AX$,1)<>":") THEN BEEP:GOTO 30700
30730 Q$=LEFT$(AX$,1):Q$=CHR$(ASC(Q$)+32*(Q$>="a" AND Q$<="z")):IF Q$<"A" OR Q$>"E" THEN BEEP:GOTO 30700
30740 WD$=Q$+":":LOCATE CV%,31+LEN(A$):PRINT WD$;:GOSUB 1520
30750 LOCATE CV%+2,3:COLOR 11:PRINT "Is This Information Correct ?";:GOSUB 1540:PRINT ZZ$;:IF ZZ$="Y" THEN RETURN
30760 IF ZZ$="N" THEN 30700 ELSE BEEP:GOTO 30750
