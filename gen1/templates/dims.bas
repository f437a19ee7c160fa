# Line 10 declares the arrays for the @n@ fields (with relational searching
# also the condition arrays); line 20 sets the constants and starts.
10 DIM F$(@n@),H$(@n@),FE%(@n@),FL%(@n@),XS$(3),XC$(3),@keys@(200),FK$(10)@relational@
20 MQ%=10000:T5%=0:D0%=0:MX%=@n@:S0$=" ":AR$="<":GOTO 2000
