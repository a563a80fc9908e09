// A workbook whose shared strings expand entities a billion times: nine levels of ten references.
import { zip } from './zip';

const LAUGHS = '<?xml version="1.0"?><!DOCTYPE sst [<!ENTITY l0 "lol">' +
  Array.from({ length: 9 }, (_, i) => `<!ENTITY l${i + 1} "${`&l${i};`.repeat(10)}">`).join('') +
  ']><sst><si><t>&l9;</t></si></sst>';

export function entityBombWorkbook(): Uint8Array {
  return zip([
    { name: 'xl/workbook.xml', data: '<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="A" r:id="r1"/></sheets></workbook>' },
    { name: 'xl/_rels/workbook.xml.rels', data: '<Relationships><Relationship Id="r1" Target="worksheets/sheet1.xml"/></Relationships>' },
    { name: 'xl/sharedStrings.xml', data: LAUGHS },
    { name: 'xl/worksheets/sheet1.xml', data: '<worksheet><sheetData><row><c t="s"><v>0</v></c></row></sheetData></worksheet>' },
  ]);
}
