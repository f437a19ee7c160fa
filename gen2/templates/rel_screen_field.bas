# The input line of field @n@: its label, then a condition read and parsed
# (a refused one is read again); "<" goes back to the
# previous field (from field 1 to the menu).
@l@ @start@LOCATE @row@,2:COLOR @colour@:PRINT "@label@ ";:@jump@GOSUB 1520:GOSUB 1800:IF X% THEN @back@ELSE IN%=@n@:GOSUB 1630:IF IRC% THEN @l@
