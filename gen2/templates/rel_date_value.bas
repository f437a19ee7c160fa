# A date value (it starts with the date mark VP$): the field is 6 or 8
# wide and the value, without the mark, fills it in the table's date
# order (MM/DD/YY, MMDDYY or DD/MM/YY, DDMMYY), with digits
# for year, month (1 to 12) and day (1 to 31) and separators that are not
# digits.  It is kept as YYMMDD, text and number, and its operator code
# grows by 15.
1740 CD$=MID$(CD$,2):V1%=LEN(CD$):IF V1%<>FL%(IN%) OR (V1%<>6 AND V1%<>8) THEN 1790 ELSE V1%=V1%/2-1:M$=MID$(CD$,1+2*V1%,2)+MID$(CD$,@month@,2)+MID$(CD$,@day@,2):IF V1%=3 AND (INSTR(ZC$,MID$(CD$,3,1))>0 OR INSTR(ZC$,MID$(CD$,6,1))>0) THEN 1790
1750 VS%=0:FOR LA%=1 TO 6:VS%=VS% OR INSTR(ZC$,MID$(M$,LA%,1))=0:NEXT:V1%=VAL(MID$(M$,3,2)):LA%=VAL(RIGHT$(M$,2)):IF VS% OR V1%<1 OR V1%>12 OR LA%<1 OR LA%>31 THEN 1790 ELSE FC$(IN%,PN%)=M$:FC#(IN%,PN%)=VAL(M$):OP%(IN%,PN%)=VF%*(CU%+15):GOTO 1770
