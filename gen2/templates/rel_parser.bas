# The condition parser (GOSUB 1630): the input AX$ of field IN% becomes up
# to two conditions in OP%(IN%,0..1), FC$ and FC#.  An optional leading
# joiner ("&" AND, "|" OR; VF% the sign), a condition, optionally a joiner
# and a second condition (parsed again from 1640 into slot 1); a final "^"
# asks for the jump over the remaining fields.  The first condition ends
# before the last joiner LC%; more joiners than MR% allows, an operator
# without a value, a text longer than the field, a number out of range
# and a joiner with nothing after it are refused at 1790 (IRC%).
1630 IRC%=0:AF%=0:VO%=0:VF%=1:MR%=1:C1%=T%(IN%):AM$=CHR$(38):VO$=CHR$(124):PN%=0:FOR LA%=0 TO 1:OP%(IN%,LA%)=0:FC#(IN%,LA%)=0:FC$(IN%,LA%)=NUL$:NEXT:JP%=-(JP%>0 OR AX$=JP$):IF JP% OR AX$=NUL$ THEN RETURN ELSE PL$=AX$
1640 IF RIGHT$(PL$,1)=JP$ THEN JP%=1:PL$=LEFT$(PL$,LEN(PL$)-1)
1650 PH$=NUL$:FOR LA%=1 TO LEN(PL$):C$=MID$(PL$,LA%,1):PH$=PH$+LEFT$(C$,-(C$>=S0$)):NEXT:IF PH$=NUL$ THEN RETURN
1660 C$=LEFT$(PH$,1):IF C$=AM$ OR C$=VO$ THEN AF%=AF%-(C$=AM$):VO%=VO%-(C$=VO$):VF%=1+2*(C$=VO$):MR%=2:PH$=MID$(PH$,2)
1670 LC%=0:FOR LA%=1 TO LEN(PH$):C$=MID$(PH$,LA%,1):AF%=AF%-(C$=AM$):VO%=VO%-(C$=VO$):LC%=LC%+(LA%-LC%)*-(C$=AM$ OR C$=VO$):NEXT:IF AF%+VO%>MR% THEN 1790
1680 M$=LEFT$(PH$,LC%-1-(LC%=0)*(LEN(PH$)+1)):CU%=11:SP%=3
1690 CU%=CU%-1:SP%=SP%+(CU%=4):IF CU%=0 THEN CU%=4:SP%=1 ELSE IF LEFT$(M$,SP%-1)<>OP$(CU%) THEN 1690
1700 CD$=MID$(M$,SP%):IF CD$=NUL$ THEN 1790 ELSE CU%=CU%+3*(CU%>7):OP%(IN%,PN%)=VF%*CU%
1710 @date_value@IF C1%=0 AND CU%>1 THEN 1760
1720 IF LEN(CD$)>FL%(IN%) THEN 1790 ELSE IF CU%>1 THEN CD$=LEFT$(CD$+SPACE$(FL%(IN%)),FL%(IN%))
1730 FC$(IN%,PN%)=CD$:GOTO 1770
1760 ON ERROR GOTO 1780:FC#(IN%,PN%)=VAL(CD$):ON ERROR GOTO 32000
1770 IF LC%=0 THEN RETURN ELSE PL$=MID$(PH$,LC%):IF LEN(PL$)<2 THEN 1790 ELSE AF%=0:VO%=0:MR%=1:PN%=1:GOTO 1640
1780 ON ERROR GOTO 32000:RESUME 1790
1790 IRC%=-1:JP%=0:BEEP:RETURN
