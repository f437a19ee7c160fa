# Hand-over to the sort program (RUN 400).  The run cleared everything but
# the screen, where the exit path left the working drive as "[B:]" on row
# 1; without that marker the development drive @drive@ is taken.  The drive
# goes to @name@.SYS for the sort.  Line 500 catches a failed start (and a
# failing KILL of the hand-over file) without ever stopping the program:
# Q9% steps through leaving the error state, the KILL, and the report.
400 ON ERROR GOTO 500:S0$=" ":COLOR 14:LOCATE 9,12:PRINT "Make Sure The Table Program Disk That Contains This";:LOCATE 11,12:PRINT "Program is Available For Use, Press 'P' to Proceed -";
410 GOSUB 1540:IF ZZ$<>"P" THEN BEEP:GOTO 410
420 Q$=CHR$(SCREEN(1,4))+CHR$(SCREEN(1,5))+CHR$(SCREEN(1,6)):Q%=INSTR(Q$,"]"):WD$="@drive@":IF Q% THEN WD$=LEFT$(Q$,Q%-1)
430 SR$="@name@.SYS":OPEN SR$ FOR OUTPUT AS #1:PRINT #1,WD$:CLOSE #1:LOCATE 18,31:COLOR 11:PRINT "** Loading Sort **";:RUN "@name@-S"
500 IF Q9%=0 OR Q9%=2 THEN Q9%=Q9%+1:RESUME 500 ELSE IF Q9%=1 THEN Q9%=2:KILL SR$:Q9%=3:GOTO 500 ELSE LOCATE 18,30:COLOR 12:GOSUB 1520:BEEP:PRINT "** Sort Not Found **";:FOR Q9%=1 TO 3000:NEXT:LOCATE 18,30:GOSUB 1520:RUN 400
