# The error handler (line 32000), the exit path and the end screen.  Every
# run-time error comes here; the end screen shows its number and line (an
# error while the counters or the drive are being saved does not replace
# an earlier one).  The handler always resumes, into the exit path (XQ% 0),
# past the configuration (XQ% 1: it could not be written), to the end
# screen with a note that the counters could not be saved (XQ% 2, XS% the
# error) or to the end screen (XQ% 3), so a second error on the way out
# still ends on the end screen.  An overflowing number typed at line 2120
# is refused there instead.  Q (32010) saves the working drive, except
# after a disk error (70 to 72); 32020 (the sort choice) saves the
# counters whenever the table changed, after an error too, so the rows of
# this run stay in the table.  Without an error it then runs the sort
# hand-over at 400 with the drive kept on the screen; after an error the
# end screen shows the error, and the next start looks at the unsorted
# entries one by one.  32120 is the restart after the table was created.
32000 IF ERL=2120 THEN RESUME NEXT ELSE XE%=ERR:IF EC=0 OR XQ%=3 THEN EC=XE%:EL=ERL
32005 IF XQ%=0 THEN RESUME 32010 ELSE IF XQ%=1 THEN RESUME 32020 ELSE IF XQ%=2 THEN XS%=XE%:RESUME 32050 ELSE RESUME 32050
32010 XQ%=1:IF EC>69 AND EC<73 THEN 32020 ELSE CLOSE:OPEN CF$ AS #1 LEN=2:FIELD #1,2 AS CFG$:LSET CFG$=WD$:PUT #1,1:CLOSE #1
32020 XQ%=2:CLOSE:IF MU%=0 THEN 32050
32030 OPEN DI$ AS #1 LEN=26:FIELD #1,4 AS MS$,4 AS US$,4 AS TP$,4 AS DP$,5 AS RL$,5 AS UK$:RSET MS$=MID$(STR$(MS%),2):RSET US$=MID$(STR$(NU%),2):RSET TP$=MID$(STR$(T5%),2):RSET DP$=MID$(STR$(D0%),2)
32040 RSET RL$=MID$(STR$(RECL%),2):RSET UK$=MID$(STR$(KB%),2):PUT #1,1:CLOSE #1:IF EC THEN 32050 ELSE GOSUB 1550:LOCATE 1,3:COLOR 11:PRINT "[";WD$;"]";:RUN 400
32050 XQ%=3:GOSUB 1550:BEEP:X%=(20-LEN(P$))/2:LOCATE 7,28,0:COLOR 14:PRINT "( Conditional Abort )";:IF XS% THEN LOCATE 16,X%:COLOR 12:PRINT "** Counters Not Saved (Status: ";RIGHT$("0000"+MID$(STR$(XS%),2),4);"), Rows Added Are Lost **";
32060 LOCATE 11,X%:COLOR 11:PRINT "Program: ";P$;" Terminated. Status: ";RIGHT$("0000"+MID$(STR$(EC),2),4);" At Line Number: ";RIGHT$("00000"+MID$(STR$(EL),2),5);"."
32070 LOCATE 14,X%:COLOR 10:PRINT "Enter Desired Option ... ";:COLOR 11:PRINT "(R)e-Run, ";:COLOR 14:PRINT "(P)roceed or ";:COLOR 12:PRINT "(E)xit -";:GOSUB 1540:PRINT ZZ$
32080 IF ZZ$="R" THEN RUN "@name@"
32090 IF ZZ$="E" THEN COLOR 15,0,0:CLS:LOCATE ,,1:ON ERROR GOTO 0:END
32100 IF ZZ$="P" THEN ON ERROR GOTO 32110:COLOR 15,0,0:CLS:RUN "HELLO" ELSE 32050
32110 LOCATE ,,1:END
32120 Q$=CHR$(SCREEN(1,4))+CHR$(SCREEN(1,5))+CHR$(SCREEN(1,6)):Q%=INSTR(Q$,"]"):IF Q% THEN WD$=LEFT$(Q$,Q%-1):ER%=-1:GOTO 10 ELSE 10
