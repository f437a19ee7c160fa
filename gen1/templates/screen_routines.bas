# Screen routines.  1520 clears from the cursor to column 79 and leaves the
# cursor (V9%, H9%) where it was; 1530 shows the picture of the refused
# image; 1540 reads one key (upper-cased; an extended key gives CHR$(0))
# with the block cursor shown; 1550 clears the screen; 1560 draws the
# heading, the status line and the function-key legend; 1590 puts the
# default value HX$ into an empty field in add mode.
1520 H9%=POS(0):V9%=CSRLIN:PRINT SPACE$(80-H9%);:LOCATE V9%,H9%:RETURN
1530 LOCATE V9%,H9%:BEEP:FOR Q%=1 TO LI:Q9%=VAL(MID$(I$,Q%,1)):PRINT MID$("AX#$.",Q9%-6*(Q9%<1),1);:NEXT:IRC%=-1:JP%=0:FOR Q%=1 TO 500:NEXT:XX=FRE(""):RETURN
1540 H8%=POS(0):PRINT " ";:LOCATE ,H8%,1,0,@c@:ZZ$="":WHILE ZZ$="":ZZ$=INKEY$:WEND:LOCATE ,,0:ZZ$=LEFT$(ZZ$,1):ZZ$=CHR$(ASC(ZZ$)+32*(ASC(ZZ$)>95)):RETURN
1550 COLOR 15,0,@border@:CLS:RETURN
1560 GOSUB 1550:@heading@N0%=NU%-D0%:NL%=MS%-N0%:PU%=INT((N0%/MS%)*100+.05):IF M9%=0 THEN M0%=NU%-TB%:M9%=-1
1570 LOCATE 23,2:COLOR 11:PRINT "Maximum: ";RIGHT$(ZS$+MID$(STR$(MS%),2),4);".  ";:COLOR 14:PRINT "# Used: ";RIGHT$(ZS$+MID$(STR$(N0%),2),4);".  ";:COLOR 10:PRINT "# Left: ";RIGHT$(ZS$+MID$(STR$(NL%),2),4);".  ";
1580 COLOR 15:PRINT STR$(PU%);"% Full. ";:COLOR 12:PRINT XX;"Bytes Free.";:LOCATE 25,1:FOR Q%=1 TO 10:COLOR 15,0:PRINT " F";MID$(STR$(Q%),2);" ";:COLOR 15,1:PRINT FK$(Q%);:NEXT:COLOR 14,0:RETURN
1590 IF AM% AND MF%=0 AND (AX$="" OR JP%>0) THEN AX$=HX$:F$(IN%)=HX$:GOSUB 1520:PRINT HX$;
1600 RETURN
