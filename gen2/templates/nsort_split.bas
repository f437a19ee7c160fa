# The run split (lines 150 and 160): from the first entry on, an entry
# whose key is not below the last one taken into the run (MP%) joins it;
# every other entry is non-sequenced, listed in P%().  The run is every
# entry that is not listed: for the merge RP%() gets the list in entry
# order, ended by a 0.  With nothing out
# of order and nothing deleted the index stays as it is (500); otherwise
# the new index is written into the work file SK$, #1 from here on, and
# the key index stays whole until it is complete.
150 MP%=O%:NS%=Z%:FOR R=2 TO NU%:IF @f@(R)>=@f@(MP%) THEN MP%=R ELSE NS%=NS%+O%:P%(NS%)=R
160 NEXT R:IF NU%=Z% OR NS%+DK%=Z% THEN MX%=NU%:GOTO 500 ELSE CLOSE #1:OPEN SK$ FOR OUTPUT AS #1:CLOSE #1:OPEN SK$ AS #1 LEN=@entry@:FIELD #1,5 AS PTR$,@kb@ AS K0$:FOR J%=O% TO NS%:RP%(J%)=P%(J%):NEXT:RP%(J%)=Z%
