// The record log as the desktop host hands it over: pieces of whole lines, each parsed as soon as it
// is in while the host reads the next, so the whole text is never held at once.
import { parseLogText, type LogEvent, type ParsedLog } from '../log/event';
import { markLoad } from '../load-marks';

/** Told how many records have been read so far; the reading waits for what it answers. */
export type ReadProgress = (records: number) => void | Promise<void>;

/** Asks the host for piece `piece` (0, 1, 2…): its texts of whole lines, none past the end. */
export type AskForPiece = (piece: number) => Promise<unknown>;

/** How often, at most, the progress is told while records arrive. */
const PROGRESS_EVERY_MS = 100;

const NOT_TEXTS = 'the record file came to the page in a form it cannot read';

function textsOf(answer: unknown): readonly string[] {
  if (!Array.isArray(answer) || !answer.every((text) => typeof text === 'string')) throw new Error(NOT_TEXTS);
  return answer as string[];
}

/**
 * Reads the record log piece by piece, asking for the next piece before parsing the one in hand.
 * A failed ask fails the read with the host's text.
 */
export async function readLogPieces(ask: AskForPiece, progress?: ReadProgress): Promise<ParsedLog> {
  markLoad('records-asked');
  const events: LogEvent[] = [];
  let unreadable = 0;
  let told = Date.now();
  let asking = ask(0);
  for (let next = 1; ; next++) {
    const texts = textsOf(await asking);
    if (texts.length === 0) break;
    if (next === 1) markLoad('records-first-piece');
    asking = ask(next);
    // Settled here too, so a failure while this piece is parsed is not left unheard meanwhile.
    asking.catch(() => {});
    for (const text of texts) {
      const parsed = parseLogText(text);
      const read = parsed.events;
      for (let i = 0; i < read.length; i++) events.push(read[i]!);
      unreadable += parsed.unreadable;
    }
    if (progress && Date.now() - told >= PROGRESS_EVERY_MS) {
      await progress(events.length);
      told = Date.now();
    }
  }
  markLoad('records-read');
  return { events, unreadable };
}
