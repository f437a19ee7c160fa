# Modify mode: nothing typed, "^" or a jump in progress keeps the old value
# (EF%); "^" or the jump goes on (JP% = 1).  Then the padding of a value to
# exactly the field width, which every stored value passes.
1320 IF AX$<>"" AND AX$<>JP$ AND JP%<=0 THEN RETURN
1330 F$(IN%)=H$(IN%):EF%=-1:JP%=-(JP%>0 OR AX$=JP$):RETURN
1340 GOSUB 1310:IF F$(IN%)="" THEN F$(IN%)=SPACE$(LW):RETURN
1350 F$(IN%)=LEFT$(F$(IN%)+SPACE$(LW),LW)
1360 RETURN
