# Finishing a sort (GOSUB 600), at every start of the data-entry program
# and of the sort program, and as the sort's own last step.  A sort writes
# the new key index into SK$ (and, when it renumbers the data records, the
# new data file into SD$) and leaves the old files as they are until both
# are complete; then it deletes the old key index.  So an empty key index
# while the counters hold rows, beside a new index that is not empty, is a
# sort that got that far: the new data file (if any) replaces the old one,
# the counters are set for the new index (NU% entries, all in order, none
# added or deleted since), and the new index takes the key index's name.
# Every step can be done again, so a stop anywhere in here is finished at
# the next start.  A new index beside a key index that is not empty is a
# sort that did not get that far: the old files are whole and the next
# sort writes its work files afresh.  The OPENs make a missing file empty,
# so each file deleted here is there to delete.  Line 630 writes the
# counters into the pointer file.
600 SK$=WD$+"S$KEY.KEY":SD$=WD$+"S$DAT.DAT":OPEN DK$ AS #1 LEN=1:WK=LOF(1):CLOSE #1:IF WK>0 OR NU%=0 THEN RETURN ELSE OPEN SK$ AS #1 LEN=1:WN=LOF(1):CLOSE #1:IF WN=0 THEN KILL SK$:RETURN
610 KILL DK$:OPEN SD$ AS #1 LEN=1:WT=LOF(1):CLOSE #1:IF WT=0 THEN KILL SD$ ELSE OPEN DF$ AS #1 LEN=1:CLOSE #1:KILL DF$:NAME SD$ AS DF$
620 NU%=WN/@entry@:T5%=0:D0%=0:GOSUB 630:NAME SK$ AS DK$:RETURN
630 OPEN @pointers@ AS #1 LEN=16:FIELD #1,4 AS MS$,4 AS US$,4 AS TP$,4 AS DP$:RSET MS$=MID$(STR$(MS%),2):RSET US$=MID$(STR$(NU%),2):RSET TP$="0":RSET DP$="0":PUT #1,1:CLOSE #1:RETURN
