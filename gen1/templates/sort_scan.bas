# The scan (lines 110 to 150): the entries in key order from the first on
# form the ordered prefix (NX% entries); every entry from the first one out
# of order on is taken into memory (NS% entries).  DK% counts deleted
# entries.  Nothing out of order and nothing deleted, or everything
# deleted, leaves only the pointer file to write (490).
110 RL%=5:RI%=0:E0%=0:MP%=1:NX%=0:NS%=0:DK%=0:FOR R=1 TO LM%:GET #1,R:LOCATE 7,33:PRINT USING "####";NU%+(RL%<NU%)*(NU%-RL%);
120 FOR K%=1 TO K5%:RL%=RL%+1:RI%=RI%+1:IF RI%>NU% THEN 140 ELSE FR$=K$(K%):PP%=VAL(P$(K%)):IF PP%>MQ% THEN DK%=DK%+1
130 GET #2,MP%:FM$=K0$:IF @in_order@ AND E0%=0 THEN NX%=NX%+1:MP%=RI% ELSE E0%=-1:NS%=NS%+1:P%(NS%)=NS%:F$(NS%)=FR$:@value@LRN%(NS%)=PP%
140 NEXT K%:NEXT R
150 IF NS%=0 AND DK%=0 THEN RO%=NU%:GOTO 490 ELSE IF DK%>=NU% THEN RO%=0:GOTO 490
