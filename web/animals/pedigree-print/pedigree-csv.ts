// The printed pedigree as a spreadsheet in the layout of the pedigree template, saved into the
// export folder or handed to the phone's share sheet.
import { errorText } from '../../core/error-text';
import { $ } from '../../core/kit/dom';
import type { AppState } from '../../core/state/app-state';
import { bytesToBase64, csvFromRows, saveIntoExports, shareOnPhone, type PdfHandOff } from '../../documents';
import { DEFAULT_SHEET_DEPTH, pedigreeSheetRows } from '../pedigree-sheet';

export const CSV_TITLE = "The same layout as Barnlow's pedigree template - another Barnlow can import it " +
  '(Settings › Import a pedigree › From a spreadsheet), and it opens in Excel / Google Sheets';

const BYTE_ORDER_MARK = '\uFEFF';

export function pedigreeCsv(state: AppState, uid: string, generations: number): string {
  return csvFromRows(pedigreeSheetRows(state, uid, generations));
}

/** The file's text: a byte order mark, so spreadsheets read it as UTF-8, and never fewer than 4 generations. */
export const pedigreeCsvFile = (state: AppState, uid: string, generations: number): string =>
  BYTE_ORDER_MARK + pedigreeCsv(state, uid, Math.max(generations, DEFAULT_SHEET_DEPTH));

async function saveCsv(out: PdfHandOff, text: string): Promise<string> {
  try {
    const { folder } = await saveIntoExports(out, 'csv', text);
    return `Saved to ${folder} - open it in Excel, or another Barnlow can import it (Settings › Import a pedigree › From a spreadsheet).`;
  } catch (err) {
    return `Couldn't save the spreadsheet: ${errorText(err)}`;
  }
}

function shareCsv(out: PdfHandOff, text: string): string {
  const base64 = bytesToBase64(new TextEncoder().encode(text));
  return shareOnPhone(`${out.base}.csv`, base64, 'text/csv', out.subject, out.body.replace('pedigree', 'pedigree spreadsheet'));
}

/** The spreadsheet button ([data-csv] save or share) under root, its outcome said in words. */
export function wireCsvButton(root: ParentNode, out: PdfHandOff, text: () => string, say: (line: string) => void): void {
  const button = $<HTMLButtonElement>('[data-csv]', root);
  button?.addEventListener('click', async () => {
    if (button.dataset.csv === 'share') return say(shareCsv(out, text()));
    say('Saving…');
    say(await saveCsv(out, text()));
  });
}
