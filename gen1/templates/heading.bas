# The heading part of line 1560 (a statement list ending with ":").
LOCATE 1,@column@:COLOR @colour@:PRINT "@heading@";:
