# The main menu (GOTO 2240; GOTO 2280 for the next record of a mode in
# progress) and the start of a mode (line 2350), in the order the lines
# are written: the two choices that go to @search@ first.
2240 YF%=0:D7%=0@relational@
2280 GOSUB 30800:XX=FRE(""):GOSUB 1560:IF YF% THEN 2350
2290 SC%=0:MA%=0:LOCATE 21,2:COLOR 14:GOSUB 1520:PRINT "Enter Desired Option ... (A)dd, (S)earch, (P)rint, (F)ix or (Q)uit ?";:GOSUB 1540:YZ$=ZZ$:PRINT YZ$;:IF YZ$="P" THEN MT$="Print/Scan":SC%=-1:GOTO @search@
2320 IF YZ$="S" THEN MT$="Search":GOTO @search@
2300 IF YZ$="Q" THEN 32010
2310 IF YZ$="A" THEN MT$="Add":MA%=1:GOTO 2350
2330 IF YZ$="F" THEN MU%=-1:GOTO 720
2340 @other_key@
2350 YF%=-1:F7%=0:MF%=0:DUP%=0:XK$=NUL$:IF MA%=1 AND (NL%<1 OR TB%>=ME% OR T5%>=ME%) THEN 700
2360 LOCATE 21,2:COLOR 10:GOSUB 1520:PRINT MT$;" Mode Selected And Now in Progress.";
