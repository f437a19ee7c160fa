# After a block: Esc waiting or the last entry ends the scan, else the next
# block.  The slow path of a row: a deleted entry is passed over; the
# first condition gives UF%; the row goes on to the second condition of
# FF%, or, when the first holds with an OR-joined second, straight to the
# candidate (940).  A row that can no longer meet the conditions goes back
# to its loop (LK%).
@e@ IF INKEY$=EC$ OR RE%>=NU% THEN IM%=0:RETURN ELSE RC%=RE%+1:GOTO 780
@e10@ RG%=VAL(PTR$):IF RG%>MQ% THEN ON LK% GOTO @nexts@ ELSE IF C5% THEN X#=VAL(X0$)
@e20@ GOSUB 1810:UF%=XF%:IF XF% AND VO% THEN 940 ELSE IF XF% OR VO% OR V3% THEN @e30@ ELSE ON LK% GOTO @nexts@
@e30@ IF C4%=0 THEN 940 ELSE OC%=O2%:K$=K1$:K#=K1#:GOSUB 1810:OC%=HC%:K$=HK$:K#=HK#:UF%=XF% AND (VO% OR UF%):IF XF% OR VO% OR V3% THEN 940 ELSE ON LK% GOTO @nexts@
