# Configuration of the printer output (GOTO 33000 from a menu key that is
# a control key, Return, Esc or the blank): the output file name (30
# characters, upper-cased) and the control codes sent when it is opened
# (15 letters A-Z or [ \ ] ^ _ for the codes 1 to 31; ">" for none).  Both
# last for the rest of the run.
33000 IF ASC(YZ$)>32 THEN BEEP:GOTO 2290
33010 LOCATE 21,2:COLOR 14:GOSUB 1520:PRINT "Enter Desired Option ... (C)onfigure or (Q)uit ?";:GOSUB 1540:PRINT ZZ$;:IF ZZ$<>"C" THEN BEEP:GOTO 2240
33020 FO%=0:IN%=0:LOCATE 21,2:COLOR 14:GOSUB 1520:PRINT "Enter Printer Output File Name [30 Char. Max] -";:GOSUB 30
33030 IF LEN(AX$)>30 THEN BEEP:GOTO 33020 ELSE IF AX$="" THEN HX$=XS$(3) ELSE HX$="":FOR Q%=1 TO LEN(AX$):Q9%=ASC(MID$(AX$,Q%,1)):HX$=HX$+CHR$(Q9%+32*(Q9%>95)):NEXT
33040 LOCATE 21,2:COLOR 10:GOSUB 1520:PRINT "Printer Output File is: ";HX$;" ... Is This Correct ?";:GOSUB 1540:IF ZZ$="N" THEN 33020
33050 IF ZZ$<>"Y" THEN BEEP:GOTO 33040 ELSE XS$(3)=HX$
33060 LOCATE 21,2:COLOR 14:GOSUB 1520:PRINT "Enter File Control Code(s) [15 Char. Max '>' For None] -";:GOSUB 30
33070 IF LEN(AX$)>15 THEN BEEP:GOTO 33060 ELSE HX$=XC$(3):IF AX$=">" THEN HX$=""
33080 IF AX$<>"" AND AX$<>">" THEN HX$="":Q8%=-1:FOR Q%=1 TO LEN(AX$):Q9%=ASC(MID$(AX$,Q%,1)):Q9%=Q9%+32*(Q9%>95):Q8%=Q8% AND Q9%>64 AND Q9%<96:HX$=HX$+CHR$((Q9%-64) AND 31):NEXT:IF Q8%=0 THEN BEEP:GOTO 33060
33090 LOCATE 21,2:COLOR 10:GOSUB 1520:PRINT "File Control Code(s): ";:IF HX$="" THEN PRINT "<None>"; ELSE FOR Q%=1 TO LEN(HX$):PRINT "^";CHR$(ASC(MID$(HX$,Q%,1))+64);:NEXT
33100 PRINT " ... Is This Correct ?";:GOSUB 1540:PRINT ZZ$;:IF ZZ$="N" THEN 33060
33110 IF ZZ$="Y" THEN XC$(3)=HX$:GOTO 2240 ELSE BEEP:GOTO 33090
