# After the last field: FF% and FT% the first and last field with a
# condition, C6% the first after FF%, V3% an OR-joined condition on a
# field after the first, SB% the start of FF% in the data record; with no
# condition back to the menu, else search and show the first row found.
@l@ JP%=0:FF%=0:FT%=0:C6%=0:V3%=0:Z%=0
@l10@ Z%=Z%+1:IF Z%>MX% THEN @l20@ ELSE IF OP%(Z%,0)=0 THEN @l10@ ELSE FT%=Z%:V3%=V3% OR (Z%>1 AND (OP%(Z%,0)<0 OR OP%(Z%,1)<0)):C6%=C6%-Z%*(C6%=0 AND FF%>0):FF%=FF%-Z%*(FF%=0):GOTO @l10@
@l20@ IF FF%=0 THEN 2240 ELSE SB%=-(FF%>1)*(FE%(FF%)-KB%)
@l30@ LOCATE 21,2:COLOR 10:GOSUB 1520:PRINT "Searching Relationally ...";:ST%=1:GOSUB 750:IF IM%=0 THEN 2240 ELSE GOSUB 1560:F7%=-1:GOTO 2370
