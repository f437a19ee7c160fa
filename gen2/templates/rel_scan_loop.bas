# A loop of the scan (key or data field, text or number): each key entry from RC% on that is not
# deleted, its first condition tested on X0$ (and X#); a row that may still
# meet the conditions goes on to the second condition or, when
# it holds with an OR-joined second, straight to the candidate (940).
@l@ RX%=RC%-1
@l10@ RX%=RX%+1:IF RX%>NU% THEN IM%=0:RETURN ELSE GET #2,RX%:RG%=VAL(PTR$):IF RG%>MQ% THEN @l10@ ELSE @read@:GOSUB 1810:IF INKEY$=EC$ THEN IM%=0:RETURN ELSE UF%=XF%:IF XF% AND VO% THEN 940 ELSE IF XF% OR VO% OR V3% THEN @second@ ELSE @l10@
