# The format line of a field that is not the last: the value is padded to
# the field width before it is stored.
@l@ IF AM% THEN GOSUB 1340
