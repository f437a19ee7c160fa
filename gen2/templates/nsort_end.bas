# The pointer file when the key index stays as it is (line 500: MX%
# entries in use, none added or deleted since the sort) and the end screen (520), which every run-time error
# reaches through 510 with its number and line.
500 CLOSE:NU%=MX%:GOSUB 630:GOTO 520
510 EC=ERR:EL=ERL:RESUME 520
520 COLOR 15,0,@border@:CLS:BEEP:X=INT((20-LEN(P$))/2+.5):LOCATE 7,28,0:COLOR 14:PRINT "( Conditional Abort )";
530 LOCATE 11,X:COLOR 11:PRINT "Program: ";P$;" Terminated. Status: ";RIGHT$("0000"+MID$(STR$(EC),2),4);" At Line Number: ";RIGHT$("00000"+MID$(STR$(EL),2),5);"."
540 LOCATE 14,X:COLOR 10:PRINT "Enter Desired Option ... ";:COLOR 11:PRINT "(R)e-Run, ";:COLOR 14:PRINT "(P)roceed or ";:COLOR 12:PRINT "(E)xit -";:H8%=POS(0):PRINT " ";:LOCATE ,H8%,1,0,@c@:ZZ$="":WHILE ZZ$="":ZZ$=INKEY$:WEND
550 LOCATE ,,0:ZZ$=LEFT$(ZZ$,1):ZZ$=CHR$(ASC(ZZ$)+32*(ASC(ZZ$)>95)):PRINT ZZ$:IF ZZ$="E" THEN COLOR 15,0,0:CLS:LOCATE ,,1:ON ERROR GOTO 0:END
560 IF ZZ$="R" THEN RUN "@name@"
570 IF ZZ$="P" THEN ON ERROR GOTO 590:COLOR 15,0,0:CLS:RUN "HELLO"
580 GOTO 520
590 LOCATE ,,1:END
