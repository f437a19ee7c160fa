# The comparison dispatch (GOSUB 1810): the row value X0$ (text; AX$ in
# the date variant) or X#
# (number) against the condition K$ or K# with comparison code OC% gives
# XF%; 1 and 8 contains, 2 to 7 numeric, 9 to 14 text comparisons.
1810 @copy@ON OC% GOTO @targets@
