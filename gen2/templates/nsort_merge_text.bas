# The merge of a text key (lines 320 to 490): A% and B% are the heads of
# the sorted non-sequenced list and of the run, compared through F$(); the
# non-sequenced entry goes first only when its key is smaller.  Deleted
# entries are passed over; each entry written gets its key text and its
# pointer (490).  With the new index complete, no new data file is left
# (one from a stopped sort is deleted), the old key index is deleted and
# 600 puts the new one in place with the counters (480); an index without
# entries leaves the key index as it is (500).
320 LOCATE 15,3:COLOR 10:PRINT "Sort Completed.";:LOCATE 17,3:COLOR 12:PRINT "Writing Output Index File ->";:LOCATE 17,32:PRINT "[";:LOCATE 17,37:PRINT "]";
330 MX%=Z%:IP%=Z%:JP%=Z%:IF NS%=Z% THEN 460
340 A%=P%(O%)
350 B%=RP%(O%)
360 IF F$(A%)<F$(B%) THEN 410
370 IP%=IP%+O%:R=B%
380 IF LRN%(R)<=MQ% THEN LSET K0$=F$(R):GOSUB 490
390 IF IP%=X% THEN 440
400 B%=RP%(IP%+O%):GOTO 360
410 JP%=JP%+O%:R=A%
420 IF LRN%(R)<=MQ% THEN LSET K0$=F$(R):GOSUB 490
430 IF JP%=NS% THEN 460 ELSE A%=P%(JP%+O%):GOTO 360
440 JP%=JP%+O%:R=P%(JP%):IF LRN%(R)<=MQ% THEN LSET K0$=F$(R):GOSUB 490
450 IF JP%<NS% THEN 440 ELSE 480
460 IP%=IP%+O%:R=RP%(IP%):IF LRN%(R)<=MQ% THEN LSET K0$=F$(R):GOSUB 490
470 IF IP%<X% THEN 460
480 CLOSE:IF MX%=Z% THEN 500 ELSE OPEN SD$ AS #1 LEN=1:CLOSE #1:KILL SD$:KILL DK$:GOSUB 600:GOTO 520
490 MX%=MX%+O%:RSET PTR$=STR$(LRN%(R)):PUT #1,MX%:LOCATE 17,33:PRINT USING "####";MX%;:RETURN
