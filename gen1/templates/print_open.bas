# The record print routine: the printer output opens on the first print of
# a run and stays open; the control codes go out without a line end.
30000 IF FO%=0 THEN CLOSE #1:FO%=-1:OPEN XS$(3) FOR OUTPUT AS #1:PRINT #1,XC$(3);
