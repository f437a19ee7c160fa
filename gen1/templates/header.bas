# Lines 1 and 5 of N.BAS: the program's name and revision, its type and the
# maker's notice.
1 REM "@name@.BAS" - Written By Vardellion Rev 1.2 (A).
5 REM Type: Table Data-Entry. (C) Vardellion 1985, All Rights Reserved.
