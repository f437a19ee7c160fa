# Start-up (line 2000): names, the working drive from @name@.CFG (else the
# development drive @drive@; an empty file, which the OPEN itself made, is
# removed again so that declining to create the table leaves nothing), the constants, the title and the drive
# question, then the pointers (line 2080).  An empty pointer file means the
# table does not exist yet: the creation dialogue asks for the number of
# rows (1 to @max@; an overflowing number is refused through line 32000)
# and restarts the program at 32120, which takes the drive back from the
# screen and sets ER% so the title and drive question are skipped.  A sort
# that was stopped after giving up the old key index is finished (600).
# Line 2220 opens the key index #2 and the data file #3.  The entries added
# since the last sort (T5%, they follow the sorted NU%-T5%) are taken back
# into the key array as if added in this run, so the exact-key search
# looks at them one by one and no key is missed; a count the key array
# cannot hold (damaged, or above the 200 the programs allow) is taken as
# 200 at most and never more than NU%, so the table still opens and the
# menu offers the sort.
2000 P$="@name@.BAS":DF$="@data@.DAT":DI$="@data@.PNT":DK$="@name@.KEY":RECL%=@recl@:KB%=@kb@:FB%=RECL%-KB%:CF$="@name@.CFG":ON ERROR GOTO 32000
2010 IF ER%=0 THEN OPEN CF$ AS #1 LEN=2:IF LOF(1)=0 THEN CLOSE #1:KILL CF$:WD$="@drive@" ELSE FIELD #1,2 AS CFG$:GET #1,1:WD$=CFG$:CLOSE #1:IF ASC(WD$)<65 THEN WD$="@drive@"
2020 RESTORE 2020:READ Z2$,Z3$,Z4$,Z5$,Z6$,Z7$,Z8$,JP$,NUL$:DATA " ","Z","A","0","9",".","-","^",""
2030 EC=0:EL=0
2040 XS$(3)="LPT@unit@:":XC$(3)=@clear@:KEY OFF:WIDTH 80
2050 IF ER%=0 THEN GOSUB 1550:LOCATE 3,3:COLOR 15:PRINT "Program Name: ";P$;" ... Data-File Name: ";DF$:LOCATE 4,3:COLOR 11:PRINT "Record Length:";RECL%;"Characters."
2060 ZR$=STRING$(80,"0"):SP$=SPACE$(80)
2070 IF ER%=0 THEN LOCATE 6,3:COLOR 14:PRINT "Make Sure The Data-File is Available For Use, Press 'Return' -";:GOSUB 1540:CV%=9:A$="[For Table Data]":GOSUB 30700
2080 ER%=0:LOCATE 23,29:COLOR 12:PRINT "** Loading Pointers **";:DI$=WD$+DI$:OPEN DI$ AS #1 LEN=16:FIELD #1,4 AS MS$,4 AS US$,4 AS TP$,4 AS DP$:GET #1,1:MS%=VAL(MS$):NU%=VAL(US$):T5%=VAL(TP$):D0%=VAL(DP$)
2090 IF MS%>0 THEN CLOSE #1:DK$=WD$+DK$:DF$=WD$+DF$:GOSUB 600:GOTO 2220
2100 LOCATE 23,3:GOSUB 1520:LOCATE 14,3:COLOR 14:BEEP:PRINT "The Data-File ";DF$;" Does Not Exist, Do You Wish to Create it ?";:GOSUB 1540:IF ZZ$="N" THEN CLOSE #1:KILL DI$:GOTO 32020
2110 IF ZZ$<>"Y" THEN 2100
2120 LOCATE 16,3:GOSUB 1520:PRINT "Enter Number of Record(s) or Press 'M' For Maximum -";:IN%=0:GOSUB 30:X=0:X=VAL(AX$):IF AX$="M" OR AX$="m" THEN X=@max@
2130 IF X<1 OR X>@max@ THEN BEEP:GOTO 2120
2150 LOCATE 21,28:COLOR 12:PRINT "** Creating Data-File **";:PUT #1,1:MS%=X:CLOSE #1
2160 LOCATE 21,3:GOSUB 1520:LOCATE 18,3:COLOR 10:PRINT "The Data-File Will Contain";MS%;"Record(s).";:LOCATE 20,3:COLOR 11:PRINT "Data-File: ";DF$;" Created, Press 'Return' to Continue -";:GOSUB 1540
2170 OPEN DI$ AS #1 LEN=16:FIELD #1,4 AS MS$,4 AS US$,4 AS TP$,4 AS DP$:RSET MS$=MID$(STR$(MS%),2):RSET US$=MID$(STR$(NU%),2):RSET TP$=MID$(STR$(T5%),2):RSET DP$=MID$(STR$(D0%),2):PUT #1,1:CLOSE #1
2180 LOCATE 1,3:COLOR 11:PRINT "[";WD$;"]";:RUN 32120
2220 MU%=0:ME%=200:MD%=200:OPEN DK$ AS #2 LEN=@entry@:FIELD #2,5 AS PTR$,@kb@ AS K0$:OPEN DF$ AS #3 LEN=FB%:GOSUB 30400
2230 AS$="*":ZS$="0000":TB%=T5%+(T5%-ME%)*(T5%>ME%):TB%=TB%+(TB%-NU%)*(TB%>NU%):TB%=-TB%*(TB%>0):M9%=0:FO%=0:FOR N%=1 TO TB%:GET #2,NU%-TB%+N%:@keys@(N%)=@stored@:NEXT
