# A date code (above 15) compares the row value in YYMMDD order
# (of the table's date order): a value of 8 characters has the year at 7, any other one at
# 5.  A row value without digits there is not a date and meets no date
# condition.
1820 CD%=2-(LEN(AX$)=8):AX$=MID$(AX$,1+2*CD%,2)+MID$(AX$,@month@,2)+MID$(AX$,@day@,2):XF%=0:FOR CU%=1 TO 6:XF%=XF% OR INSTR(ZC$,MID$(AX$,CU%,1))=0:NEXT:IF XF% THEN XF%=0:RETURN
1830 X#=VAL(AX$):ON OC%-15 GOTO @targets@
