import zipfile, sys
CT='''<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/><Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/></Types>'''
RELS='''<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>'''
WB='''<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Inventaire" sheetId="1" r:id="rId1"/></sheets></workbook>'''
WBRELS='''<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>'''
def book(path, strings, sheet, styles=None):
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        z.writestr('[Content_Types].xml', CT); z.writestr('_rels/.rels', RELS)
        z.writestr('xl/workbook.xml', WB); z.writestr('xl/_rels/workbook.xml.rels', WBRELS)
        z.writestr('xl/sharedStrings.xml', strings); z.writestr('xl/worksheets/sheet1.xml', sheet)
        if styles:
            z.writestr('xl/styles.xml', styles)
head='<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>'
tail='</sheetData></worksheet>'
# Millions of empty shared strings: a small archive within every bound of size, beyond the memory budget.
n=4000000
sst='<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="1" uniqueCount="1">'+'<si><t/></si>'*n+'</sst>'
book('empty-strings.xlsx', sst, head+'<row r="1"><c r="A1" t="inlineStr"><is><t>Mesure</t></is></c></row>'+tail)
# A cell naming a shared string the workbook does not hold.
sst2='<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>Mesure</t></si><si><t>Quantité</t></si></sst>'
rows='<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row><row r="2"><c r="A2"><v>300004</v></c><c r="B2"><v>4</v></c></row><row r="3"><c r="A3"><v>300004</v></c><c r="B3" t="s"><v>7</v></c></row>'
book('missing-string.xlsx', sst2, head+rows+tail)
# Number formats: custom ones (a date month first, a percentage with a decimal, a percent sign in quotes
# that is only text, General) and built-in ones (9 a percentage, 14 a date), each on the same kind of value.
styles=('<?xml version="1.0" encoding="UTF-8"?><styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
        '<numFmts count="4"><numFmt numFmtId="164" formatCode="mm/dd/yy"/><numFmt numFmtId="165" formatCode="0.0%"/>'
        '<numFmt numFmtId="166" formatCode="&quot;%&quot;0"/><numFmt numFmtId="167" formatCode="General"/></numFmts>'
        '<cellStyleXfs count="1"><xf numFmtId="9"/></cellStyleXfs>'
        '<cellXfs count="7"><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="166"/>'
        '<xf numFmtId="167"/><xf numFmtId="9"/><xf numFmtId="14"/></cellXfs></styleSheet>')
cols='ABCDEF'
header='<row r="1">'+''.join('<c r="%s1" t="inlineStr"><is><t>%s</t></is></c>'%(c,c) for c in cols)+'</row>'
values=['46154','0.325','12','7','0.5','46154']
data='<row r="2">'+''.join('<c r="%s2" s="%d"><v>%s</v></c>'%(c,i+1,v) for i,(c,v) in enumerate(zip(cols,values)))+'</row>'
book('number-formats.xlsx', '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"/>', head+header+data+tail, styles)
