# The key or data loops: the numeric one for a numeric field FF% (C5%).
@l@ IF C5% THEN @numeric@
