# Re-sequencing (lines 100 to 140): after the sort the MX% live rows must
# own the data records 1 to MX%, because the data-entry program gives each
# row it adds the record that follows the entry count.  Each deleted
# entry's record K% that lies within 1 to MX% is free; it gets the highest
# live record I% above MX% still to be moved (GET and PUT through the
# buffer of #2), and that row's pointer follows it.  Records at or below
# MX% never move; a freed record above MX% stays unused.
100 MX%=NU%-DK%:J%=Z%:I%=NU%
110 J%=J%+O%:IF J%>DK% THEN 150 ELSE K%=LRN%(DP%(J%))-MQ%:IF K%>MX% THEN 110 ELSE IF RP%(K%) THEN 110
120 IF RP%(I%)=Z% AND I%>MX% THEN I%=I%-O%:GOTO 120
130 IF I%<=MX% THEN 150 ELSE V%=RP%(I%):GET #2,I%:PUT #2,K%:LRN%(V%)=K%:RP%(K%)=V%:RP%(I%)=Z%
140 I%=I%-O%:GOTO 110
