# The end of the print routine: the packed record's line end, the blank
# line of the skip-line option, and the return.
@line@ @newline@@skip@RETURN
