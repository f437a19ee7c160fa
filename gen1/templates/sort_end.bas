# The pointer file when the key index stays as it is (line 490: RO%
# entries in use, none added or deleted since the sort) and the end screen (510), which every run-time error
# reaches through 500 with its number and line.
490 CLOSE:NU%=RO%:GOSUB 630:GOTO 510
500 EC=ERR:EL=ERL:RESUME 510
510 COLOR 15,0,@border@:CLS:BEEP:X=INT((20-LEN(P$))/2+.5):LOCATE 7,28,0:COLOR 14:PRINT "( Conditional Abort )";
520 LOCATE 11,X:COLOR 11:PRINT "Program: ";P$;" Terminated. Status: ";RIGHT$("0000"+MID$(STR$(EC),2),4);" At Line Number: ";RIGHT$("00000"+MID$(STR$(EL),2),5);"."
530 LOCATE 14,X:COLOR 10:PRINT "Enter Desired Option ... ";:COLOR 11:PRINT "(R)e-Run, ";:COLOR 14:PRINT "(P)roceed or ";:COLOR 12:PRINT "(E)xit -";:H8%=POS(0):PRINT " ";:LOCATE ,H8%,1,0,@c@:ZZ$="":WHILE ZZ$="":ZZ$=INKEY$:WEND
540 LOCATE ,,0:ZZ$=LEFT$(ZZ$,1):ZZ$=CHR$(ASC(ZZ$)+32*(ASC(ZZ$)>95)):PRINT ZZ$:IF ZZ$="E" THEN COLOR 15,0,0:CLS:LOCATE ,,1:ON ERROR GOTO 0:END
550 IF ZZ$="R" THEN RUN "@name@"
560 IF ZZ$="P" THEN ON ERROR GOTO 580:COLOR 15,0,0:CLS:RUN "HELLO"
570 GOTO 510
580 LOCATE ,,1:END
