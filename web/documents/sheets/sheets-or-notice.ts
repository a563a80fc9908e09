// A picked spreadsheet's sheets, or the notice of why it could not be read (and nothing).
import { errorText } from '../../core/error-text';
import { tell } from '../../core/kit/modal';
import type { Sheet } from './sheet-rows';

/** The sheets the reader gives; a failure is told ("Couldn't read that file") and answers null. */
export async function sheetsOrNotice(read: () => Promise<Sheet[]>): Promise<Sheet[] | null> {
  try {
    return await read();
  } catch (err) {
    await tell("Couldn't read that file", `${errorText(err)}. Save it as .xlsx or .csv and try again.`);
    return null;
  }
}
