# One loop over a block of key entries: a row whose first test leaves it
# a chance goes to the slow path, the end of the block past the loops.
@l@ FOR RX%=RC% TO RE%:GET #2,RX%:RG%=VAL(PTR$):GET #3,RG%:@test@ THEN @slow@
@l10@ NEXT:GOTO @end@
