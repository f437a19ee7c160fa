# The merge of a numeric key (lines 320 to 490): the run, every entry
# not in the list RP%() of the non-sequenced ones, is written in order a
# stretch at a time, from S% to the entry E% before the next listed one
# (350 to 370); @ak@ holds the head of the sorted non-sequenced list and
# @fk@ the key of the run's next entry, and the non-sequenced entries go
# first (390 to 430) only while their key is smaller.  Once the run is
# used up the rest of the list follows (440); with nothing non-sequenced
# the run is written alone (460).  Deleted entries are passed over; each
# entry written gets its key as decimal text (a negative one keeps its
# sign) and its pointer.  With the new index complete, no new data file is
# left (one from a stopped sort is deleted), the old key index is deleted
# and 600 puts the new one in place with the counters (480); an index
# without entries leaves the key index as it is (500).
320 LOCATE 15,3:COLOR 10:PRINT "Sort Completed.";:LOCATE 17,3:COLOR 12:PRINT "Writing Output Index File ->";:LOCATE 17,32:PRINT "[";:LOCATE 17,37:PRINT "]";
330 MX%=Z%:JP%=Z%:QI%=O%:S%=O%:IF NS%=Z% THEN 460
340 @ak@=@f@(P%(O%))
350 E%=RP%(QI%)-O%:IF E%<Z% THEN E%=NU%
360 FOR R=S% TO E%:@fk@=@f@(R):ON -(JP%<NS% AND @ak@<@fk@) GOSUB 390:IF LRN%(R)<=MQ% THEN MX%=MX%+O%:LSET K0$=MID$(STR$(@fk@),2+(@fk@<Z%)):RSET PTR$=STR$(LRN%(R)):PUT #1,MX%:LOCATE 17,33:PRINT USING "####";MX%;
370 NEXT R:IF E%<NU% THEN S%=E%+2:QI%=QI%+O%:GOTO 350
380 IF JP%<NS% THEN 440 ELSE 480
390 IP%=R
400 JP%=JP%+O%:R=P%(JP%):IF LRN%(R)<=MQ% THEN LSET K0$=MID$(STR$(@ak@),2+(@ak@<Z%)):GOSUB 490
410 IF JP%=NS% THEN 430
420 @ak@=@f@(P%(JP%+O%)):IF @ak@<@fk@ THEN 400
430 R=IP%:RETURN
440 JP%=JP%+O%:R=P%(JP%):IF LRN%(R)<=MQ% THEN LSET K0$=MID$(STR$(@f@(R)),2+(@f@(R)<Z%)):GOSUB 490
450 IF JP%<NS% THEN 440 ELSE 480
460 FOR R=O% TO NU%:IF LRN%(R)<=MQ% THEN MX%=MX%+O%:LSET K0$=MID$(STR$(@f@(R)),2+(@f@(R)<Z%)):RSET PTR$=STR$(LRN%(R)):PUT #1,MX%:LOCATE 17,33:PRINT USING "####";MX%;
470 NEXT R
480 CLOSE:IF MX%=Z% THEN 500 ELSE OPEN SD$ AS #1 LEN=1:CLOSE #1:KILL SD$:KILL DK$:GOSUB 600:GOTO 520
490 MX%=MX%+O%:RSET PTR$=STR$(LRN%(R)):PUT #1,MX%:LOCATE 17,33:PRINT USING "####";MX%;:RETURN
