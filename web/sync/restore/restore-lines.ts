// Finding a restore in the record file's text, and checking it before anything is cut.
export interface RestoreBlock {
  /** Index (among the non-empty lines) of the mark line. */
  at: number;
  lines: string[];
}

export type BlockCheck = { ok: true; block: RestoreBlock; keep: string[] } | { ok: false; reason: string };

export const PLACE_NOT_FOUND = "The restore's place in the record file wasn't found - nothing was changed.";

/** The record file's non-empty lines (LF or CRLF). */
export function nonEmptyLines(text: string): string[] {
  return text.split('\n').map((l) => (l.endsWith('\r') ? l.slice(0, -1) : l)).filter((l) => l.trim() !== '');
}

function record(line: string): { id: string; kind: string } | null {
  try {
    const v: unknown = JSON.parse(line);
    if (!v || typeof v !== 'object' || Array.isArray(v)) return null;
    const { id, kind } = v as Record<string, unknown>;
    return typeof id === 'string' && typeof kind === 'string' ? { id, kind } : null;
  } catch {
    return null;
  }
}

/** The mark's line: the first that is the restore.mark event with that id. */
export function findMark(lines: readonly string[], mark: string): number {
  const quoted = JSON.stringify(mark);
  for (let i = 0; i < lines.length; i++) {
    const line = lines[i]!;
    if (!line.includes('"restore.mark"') || !line.includes(quoted)) continue;
    const r = record(line);
    if (r && r.kind === 'restore.mark' && r.id === mark) return i;
  }
  return -1;
}

/** The mark and its n lines, as the push reads them (not found: null). */
export function restoredLines(lines: readonly string[], mark: string, n: number): string[] | null {
  const at = findMark(lines, mark);
  if (at < 0 || lines.length - at - 1 < n) return null;
  return lines.slice(at + 1, at + 1 + n);
}

/**
 * Checks the file from the mark on before an Undo: the n restored lines must all be records, and
 * when the hold knows their ids, exactly those; every later line must be readable too. Anything
 * else refuses the cut, saying which line is wrong.
 */
export async function checkRestoreBlock(
  lines: readonly string[],
  mark: string,
  n: number,
  sum: string | undefined,
  idSum: (ids: readonly string[]) => Promise<string>,
): Promise<BlockCheck> {
  const at = findMark(lines, mark);
  if (at < 0 || lines.length - at - 1 < n) return { ok: false, reason: PLACE_NOT_FOUND };
  const block = lines.slice(at + 1, at + 1 + n);
  const ids: string[] = [];
  for (let i = 0; i < lines.length - at - 1; i++) {
    const r = record(lines[at + 1 + i]!);
    if (!r) {
      return {
        ok: false,
        reason: `Line ${i + 1} after the restore's mark is damaged (not a record) - nothing was changed. Export everything first; the damaged line stays where it is.`,
      };
    }
    if (i < n) ids.push(r.id);
  }
  if (sum !== undefined && (await idSum(ids)) !== sum) {
    return {
      ok: false,
      reason: "The lines after the restore's mark are not the restored records (the record file was changed since) - nothing was changed.",
    };
  }
  return { ok: true, block: { at, lines: block }, keep: [...lines.slice(0, at), ...lines.slice(at + 1 + n)] };
}

/** SHA-256 (hex) of the ids, one per line. */
export async function idDigest(ids: readonly string[]): Promise<string> {
  const bytes = new TextEncoder().encode(ids.join('\n'));
  const hash = await crypto.subtle.digest('SHA-256', bytes);
  return Array.from(new Uint8Array(hash), (b) => b.toString(16).padStart(2, '0')).join('');
}
