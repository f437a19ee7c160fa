# Field check against the image (GOSUB 1000).  I$ holds one code digit per
# image position (1 A, 2 X, 3 #, 4 $, 5 .), then "*" when the image has a
# decimal point.  A value being stored (AM% or MF%) is checked strictly, a
# search value loosely.  A decimal value is aligned to its decimals first
# and checked with zeros in front (AX$); the aligned value HF$ is stored.
# Refusal shows the image picture (line 1530) and sets IRC%.  The scan
# request "*" as the key passes only as a search value; a key being stored
# is checked like any other value.
1000 IF JP%>0 THEN RETURN
1010 IRC%=0:SF%=0:SM%=0:FL=0:AX$=F$(IN%):LF=LEN(AX$):LI=LEN(I$)
1020 IF AX$=JP$ THEN F$(IN%)="":JP%=1:RETURN
1030 IF RIGHT$(AX$,1)=JP$ THEN JP%=1:LF=LF-1:AX$=LEFT$(AX$,LF):F$(IN%)=AX$
1040 IF IN%=1 AND AX$=AS$ AND AM%=0 AND MF%=0 THEN RETURN
1050 IF AM%=0 AND MF%=0 AND IN%>0 AND LEFT$(AX$,1)="~" THEN AX$=MID$(AX$,2):LF=LF-1
1060 IF RIGHT$(I$,1)<>"*" THEN 1120
1070 YD%=INSTR(I$,"5"):YE%=LI-YD%-1:YX%=INSTR(AX$,"."):YY%=LF-YX%:IF AX$="" THEN FL=1:HF$="":GOTO 1120
1080 HF$=AX$:IF YX%=0 AND YE%>0 THEN AX$=AX$+"."+LEFT$("00000",YE%) ELSE IF YE%>YY% THEN AX$=AX$+LEFT$("00000",YE%-YY%)
1090 IF AX$<>HF$ THEN LOCATE V9%,H9%:PRINT AX$;
1100 FL=1:HF$=AX$:IF LEFT$(AX$,1)="-" THEN AX$=MID$(AX$,2)
1110 AX$=RIGHT$(ZR$+AX$,LI-1):IF LEN(HF$)>LI-1 THEN IRC%=-1
1120 IF LI=0 THEN 1290
1130 IF FL=1 THEN LI=LI-1
1140 IF LF<1 THEN 1290
1150 IF FL=1 THEN LF=LI
1160 YK%=0
1170 YK%=YK%+1:IF YK%>LF THEN 1280
1180 YC$=MID$(AX$,YK%,1):YO%=VAL(MID$(I$,YK%,1)):IF YO%=2 OR YO%=6 THEN 1170
1190 IF YO%>1 THEN 1220
1200 IF YC$>="a" AND YC$<="z" THEN YC$=CHR$(ASC(YC$)-32)
1210 IF YC$=" " OR (YC$>="A" AND YC$<="Z") THEN 1170 ELSE 1270
1220 IF YO%<>5 THEN 1240
1230 IF YC$<>"." THEN 1270 ELSE SF%=SF%+1:SM%=1:IF SF%>1 THEN 1270 ELSE 1170
1240 IF YC$="." AND IN%>1 THEN SF%=SF%+1:SM%=1:IF SF%>1 THEN 1270 ELSE 1170
1250 IF YC$="-" THEN SM%=SM%+1:IF SM%>1 THEN 1270 ELSE 1170
1260 IF YC$>"9" OR (YC$<"0" AND (AM% OR MF%)) THEN 1270 ELSE IF YC$>="0" THEN SM%=1:GOTO 1170 ELSE 1170
1270 GOSUB 1530:GOTO 1290
1280 IF IRC% THEN GOSUB 1530
1290 IF FL=1 THEN F$(IN%)=HF$
1300 RETURN
