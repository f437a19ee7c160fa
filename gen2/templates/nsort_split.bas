# The run split (lines 150 and 160): from the first entry on, an entry
# whose key is not below the last one taken into the run RP%() joins it;
# every other entry is non-sequenced, listed in P%().  With nothing out
# of order and nothing deleted the index stays as it is (500).
150 X%=-(NU%>Z%):RP%(O%)=O%:MP%=O%:NS%=Z%:FOR R=2 TO NU%:IF @f@(R)>=@f@(MP%) THEN X%=X%+O%:RP%(X%)=R:MP%=R ELSE NS%=NS%+O%:P%(NS%)=R
160 NEXT R:IF X%=Z% OR NS%+DK%=Z% THEN MX%=NU%:GOTO 500
