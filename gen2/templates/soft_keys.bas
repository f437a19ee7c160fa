# The soft keys, each typing its text and Return (F7 = @f7@), and the
# legend of row 25; then the end of the field tables routine.
@l@ KEY 1,"^"+CHR$(13):KEY 2,"":KEY 3,"*^"+CHR$(13):KEY 4,"":KEY 5,"<"+CHR$(13):KEY 6,"":KEY 7,"@f7@"+CHR$(13):KEY 8,"":KEY 9,"":KEY 10,""
@l10@ RESTORE @l10@:FOR Z%=1 TO 10:READ FK$(Z%):NEXT:DATA " ^  "," NA "," *^ "," NA "," <  "," NA ","@legend7@"," NA "," NA ","NA"
@l20@ RETURN
