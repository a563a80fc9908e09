// The import template as an .xlsx workbook: "How to", the hidden "Lists", then one tab per kind
// with its header row (frozen), the example rows in grey italics, date formats and drop-downs.
import { bytesToBase64, csvFromRows, zipStored } from '../../documents';
import { IMPORT_COLUMNS, IMPORT_EXAMPLES, type ImportKind } from './import-columns';
import {
  HOW_TO_LINES, TEMPLATE_DATE_COLUMNS, TEMPLATE_DROPDOWNS, TEMPLATE_LISTS, TEMPLATE_TITLE, type ListName,
} from './template-text';

const MAIN = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main';
const REL = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships';
const DROPDOWN_ROWS = 2000;
const DATE_ROWS = 300;
const LIST_NAMES = Object.keys(TEMPLATE_LISTS) as ListName[];
const TABS = ['How to', 'Lists', 'Animals', 'People', 'Chores'];

/** Style indexes of styles.xml's cellXfs. */
const STYLE = { plain: 0, header: 1, example: 2, date: 3, title: 4, exampleDate: 5 } as const;

function xml(text: string): string {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

function column(index: number): string {
  let name = '';
  for (let n = index + 1; n > 0; n = Math.floor((n - 1) / 26)) name = String.fromCharCode(65 + ((n - 1) % 26)) + name;
  return name;
}

function cell(ref: string, text: string, style: number): string {
  return `<c r="${ref}" t="inlineStr"${style ? ` s="${style}"` : ''}><is><t xml:space="preserve">${xml(text)}</t></is></c>`;
}

function rowXml(n: number, cells: readonly string[], style: (index: number) => number): string {
  return `<row r="${n}">${cells.map((text, index) => cell(`${column(index)}${n}`, text, style(index))).join('')}</row>`;
}

function sheetXml(body: string, options: { frozen?: boolean; cols?: string; after?: string; selected?: boolean } = {}): string {
  const pane = options.frozen ? '<pane ySplit="1" topLeftCell="A2" activePane="bottomLeft" state="frozen"/>' : '';
  return `<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<worksheet xmlns="${MAIN}" xmlns:r="${REL}">` +
    `<sheetViews><sheetView workbookViewId="0"${options.selected ? ' tabSelected="1"' : ''}>${pane}</sheetView></sheetViews>` +
    (options.cols ?? '') + `<sheetData>${body}</sheetData>${options.after ?? ''}</worksheet>`;
}

function howToSheet(): string {
  const rows = [rowXml(1, [TEMPLATE_TITLE], () => STYLE.title), ...HOW_TO_LINES.map((line, index) => rowXml(index + 3, [line], () => 0))];
  return sheetXml(rows.join(''), { cols: '<cols><col min="1" max="1" width="120" customWidth="1"/></cols>', selected: true });
}

function listsSheet(): string {
  const longest = Math.max(...LIST_NAMES.map((name) => TEMPLATE_LISTS[name].values.length));
  const rows = [rowXml(1, LIST_NAMES, () => 0)];
  for (let n = 0; n < longest; n += 1) {
    const cells = LIST_NAMES.map((name) => (TEMPLATE_LISTS[name].values as readonly string[])[n] ?? '');
    rows.push(`<row r="${n + 2}">${cells.map((text, index) => (text === '' ? '' : cell(`${column(index)}${n + 2}`, text, 0))).join('')}</row>`);
  }
  return sheetXml(rows.join(''));
}

function kindSheet(kind: ImportKind): string {
  const header = IMPORT_COLUMNS[kind];
  const dates = new Set(TEMPLATE_DATE_COLUMNS[kind].map((name) => header.indexOf(name)));
  const rows = [rowXml(1, header, () => STYLE.header)];
  IMPORT_EXAMPLES[kind].forEach((example, index) =>
    rows.push(rowXml(index + 2, example, (at) => (dates.has(at) ? STYLE.exampleDate : STYLE.example))));
  const first = IMPORT_EXAMPLES[kind].length + 2;
  for (let n = first; n <= DATE_ROWS && dates.size > 0; n += 1) {
    rows.push(`<row r="${n}">${[...dates].sort((a, b) => a - b).map((at) => `<c r="${column(at)}${n}" s="${STYLE.date}"/>`).join('')}</row>`);
  }
  const widths = header.map((name, index) => `<col min="${index + 1}" max="${index + 1}" width="${Math.max(12, name.length + 4)}" customWidth="1"/>`);
  const checks = Object.entries(TEMPLATE_DROPDOWNS[kind]).map(([name, list]) => {
    const at = column(header.indexOf(name));
    const listColumn = column(LIST_NAMES.indexOf(list));
    const size = TEMPLATE_LISTS[list].values.length;
    const style = TEMPLATE_LISTS[list].open ? ' errorStyle="information"' : '';
    return `<dataValidation type="list"${style} allowBlank="1" showErrorMessage="1" error="Pick from the list." sqref="${at}2:${at}${DROPDOWN_ROWS}">` +
      `<formula1>Lists!$${listColumn}$2:$${listColumn}$${size + 1}</formula1></dataValidation>`;
  });
  return sheetXml(rows.join(''), {
    frozen: true,
    cols: `<cols>${widths.join('')}</cols>`,
    after: checks.length > 0 ? `<dataValidations count="${checks.length}">${checks.join('')}</dataValidations>` : '',
  });
}

const STYLES = `<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<styleSheet xmlns="${MAIN}">` +
  '<numFmts count="1"><numFmt numFmtId="164" formatCode="mm/dd/yyyy"/></numFmts>' +
  '<fonts count="4"><font><sz val="11"/><name val="Calibri"/></font>' +
  '<font><b/><sz val="11"/><color rgb="FFFFFFFF"/><name val="Calibri"/></font>' +
  '<font><i/><sz val="11"/><color rgb="FF808080"/><name val="Calibri"/></font>' +
  '<font><b/><sz val="14"/><name val="Calibri"/></font></fonts>' +
  '<fills count="3"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill>' +
  '<fill><patternFill patternType="solid"><fgColor rgb="FFA03320"/><bgColor indexed="64"/></patternFill></fill></fills>' +
  '<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>' +
  '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>' +
  '<cellXfs count="6"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>' +
  '<xf numFmtId="0" fontId="1" fillId="2" borderId="0" xfId="0" applyFont="1" applyFill="1"/>' +
  '<xf numFmtId="0" fontId="2" fillId="0" borderId="0" xfId="0" applyFont="1"/>' +
  '<xf numFmtId="164" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>' +
  '<xf numFmtId="0" fontId="3" fillId="0" borderId="0" xfId="0" applyFont="1"/>' +
  '<xf numFmtId="164" fontId="2" fillId="0" borderId="0" xfId="0" applyFont="1" applyNumberFormat="1"/></cellXfs>' +
  '<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles></styleSheet>';

function workbookParts(): { name: string; text: string }[] {
  const sheets = [howToSheet(), listsSheet(), kindSheet('animals'), kindSheet('people'), kindSheet('chores')];
  const head = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n';
  return [
    {
      name: '[Content_Types].xml',
      text: `${head}<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">` +
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>' +
        '<Default Extension="xml" ContentType="application/xml"/>' +
        '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>' +
        '<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>' +
        sheets.map((_, index) => `<Override PartName="/xl/worksheets/sheet${index + 1}.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>`).join('') +
        '</Types>',
    },
    {
      name: '_rels/.rels',
      text: `${head}<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">` +
        `<Relationship Id="rId1" Type="${REL}/officeDocument" Target="xl/workbook.xml"/></Relationships>`,
    },
    {
      name: 'xl/workbook.xml',
      text: `${head}<workbook xmlns="${MAIN}" xmlns:r="${REL}"><bookViews><workbookView activeTab="0"/></bookViews><sheets>` +
        TABS.map((tab, index) => `<sheet name="${xml(tab)}" sheetId="${index + 1}"${tab === 'Lists' ? ' state="hidden"' : ''} r:id="rId${index + 1}"/>`).join('') +
        '</sheets></workbook>',
    },
    {
      name: 'xl/_rels/workbook.xml.rels',
      text: `${head}<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">` +
        sheets.map((_, index) => `<Relationship Id="rId${index + 1}" Type="${REL}/worksheet" Target="worksheets/sheet${index + 1}.xml"/>`).join('') +
        `<Relationship Id="rId${sheets.length + 1}" Type="${REL}/styles" Target="styles.xml"/></Relationships>`,
    },
    { name: 'xl/styles.xml', text: STYLES },
    ...sheets.map((text, index) => ({ name: `xl/worksheets/sheet${index + 1}.xml`, text })),
  ];
}

let built = '';

/** The template workbook as base64 text, built once. */
export function importTemplateXlsx(): string {
  if (built === '') built = bytesToBase64(zipStored(workbookParts()));
  return built;
}

/** One tab of the template as CSV: its header and example rows. */
export function templateCsv(kind: ImportKind): string {
  return csvFromRows([IMPORT_COLUMNS[kind], ...IMPORT_EXAMPLES[kind]]);
}

