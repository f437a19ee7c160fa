# Re-sequencing (lines 100 to 140): after the sort the MX% live rows must
# own the data records 1 to MX%, because the data-entry program gives each
# row it adds the record that follows the entry count.  The free records
# D% among 1 to MX% are taken in ascending order; each gets the highest
# live record I% above MX% still to be moved (GET and PUT through the
# buffer of #2), and its row's pointer follows it.  Records at or below MX%
# never move.
100 MX%=NU%-DK%:D%=Z%:I%=@bound@
110 D%=D%+O%:IF D%>MX% THEN 150 ELSE IF RP%(D%) THEN 110
120 IF RP%(I%)=Z% AND I%>MX% THEN I%=I%-O%:GOTO 120
130 IF I%<=MX% THEN 150 ELSE V%=RP%(I%):GET #2,I%:PUT #2,D%:LRN%(V%)=D%:RP%(D%)=V%:RP%(I%)=Z%
140 I%=I%-O%:GOTO 110
