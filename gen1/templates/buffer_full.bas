# Buffer full (GOTO 700) and the sort-or-continue question (GOTO 720).
# S always sorts: the counters are saved and the sort started even when
# nothing changed in this run (the limits were reached in earlier runs).
700 LOCATE 23,2:COLOR 11:GOSUB 1520:BEEP:PRINT "Internal Buffer/Disk File Full ... ";:COLOR 14:PRINT "# Used: ";RIGHT$(ZS$+MID$(STR$(N0%),2),4);", ";
710 COLOR 10:PRINT "# Add: ";RIGHT$(ZS$+MID$(STR$(TB%),2),4);", ";:COLOR 12:PRINT "# Deleted: ";RIGHT$(ZS$+MID$(STR$(D0%),2),4);".";
720 LOCATE 21,2:COLOR 14:GOSUB 1520:PRINT "Enter Desired Option ... (S)ort or (C)ontinue ?";:GOSUB 1540:PRINT ZZ$;
730 IF ZZ$="C" THEN 2240
740 IF ZZ$="S" THEN MU%=-1:GOTO 32020 ELSE BEEP:GOTO 720
