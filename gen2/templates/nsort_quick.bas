# The sort of the non-sequenced entries (lines 170 to 310): a quicksort of
# P%() by key that keeps its postponed ranges on the stack F%(), E%().  A
# push past SW% ranges starts the sort again on P%() as it stands.
170 LOCATE 13,3:COLOR 11:PRINT "Sorting Non-Sequenced Key(s).";
180 IF NS%<2 THEN 320
190 S%=Z%:F=O%:L=NS%
200 M%=P%(INT((L+F)/2)):I%=F:J%=L
210 IF @f@(P%(I%))<@f@(M%) THEN I%=I%+O%:GOTO 210
220 IF @f@(P%(J%))>@f@(M%) THEN J%=J%-O%:GOTO 220
230 IF I%>J% THEN 270
240 IF I%<J% THEN SWAP P%(I%),P%(J%)
250 I%=I%+O%:J%=J%-O%
260 IF I%<=J% THEN 210
270 IF I%<L AND S%>=SW% THEN 190
280 IF I%<L THEN F%(S%)=I%:E%(S%)=L:S%=S%+O%
290 L=J%:IF F<L THEN 200
300 IF S%=Z% THEN 320
310 S%=S%-O%:F=F%(S%):L=E%(S%):GOTO 200
