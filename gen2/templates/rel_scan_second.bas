# The second condition of FF% on the same row value, then the candidate;
# a row that can no longer meet the conditions is dropped (the next entry
# of its loop).
@l@ IF C4%=0 THEN 940 ELSE OC%=O2%:K$=K1$:K#=K1#:GOSUB 1810:OC%=HC%:K$=HK$:K#=HK#:UF%=XF% AND (VO% OR UF%):IF XF% OR VO% OR V3% THEN 940 ELSE IF C5% THEN @numeric@ ELSE @text@
