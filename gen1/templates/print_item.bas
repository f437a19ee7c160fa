# One printed item: the label, a colon and the stored value; packed items
# go on with a blank and no line end.  @newline@ is a line break put here
# when the routine has no number left for a line of its own.
@line@ @newline@PRINT #1,"@label@:";H$(@f@)@more@
