// What the program under a driver said: its own output (the driver hands the program its output
// streams) and the lines its diagnostic log keeps about the window and the page's web process.
// A test whose page is lost mid-script names these, so a failure seen once on a busy machine
// says why the page went.
import { closeSync, existsSync, mkdtempSync, openSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const TAIL_LINES = 20;

export interface ProgramOutput {
  /** The file descriptor the driver writes to; closed by `remove`. */
  fd: number;
  /** The program's data home (XDG_DATA_HOME), where its diagnostic log lives, if the test set one. */
  dataHome: string | undefined;
  file: string;
  remove: () => void;
}

export function openProgramOutput(dataHome: string | undefined): ProgramOutput {
  const folder = mkdtempSync(join(tmpdir(), 'barnlow-program-output-'));
  const file = join(folder, 'output.txt');
  const fd = openSync(file, 'w');
  return {
    fd,
    dataHome,
    file,
    remove: () => {
      try {
        closeSync(fd);
      } catch {
        // closed already
      }
      rmSync(folder, { recursive: true, force: true });
    },
  };
}

function lastLines(text: string, n: number): string[] {
  return text.split('\n').filter((l) => l.trim() !== '').slice(-n);
}

/** The diagnostic log's lines about a stuck window or the page's web process, oldest first. */
function diagnosticLines(dataHome: string): string[] {
  const logs = join(dataHome, 'com.barnlow.farm', 'logs');
  if (!existsSync(logs)) return [];
  const lines: string[] = [];
  for (const name of readdirSync(logs).sort()) {
    const text = readFileSync(join(logs, name), 'utf8');
    lines.push(...text.split('\n').filter((l) => l.includes('!!!') || /web process/i.test(l)));
  }
  return lines.slice(-TAIL_LINES);
}

/** The tail of what the program printed and its diagnostic lines, as text to add to an error. */
export function whatTheProgramSaid(output: ProgramOutput): string {
  const parts: string[] = [];
  try {
    const printed = lastLines(readFileSync(output.file, 'utf8'), TAIL_LINES);
    if (printed.length > 0) parts.push(`the program printed:\n  ${printed.join('\n  ')}`);
    const diagnostics = output.dataHome ? diagnosticLines(output.dataHome) : [];
    if (diagnostics.length > 0) parts.push(`its diagnostic log:\n  ${diagnostics.join('\n  ')}`);
  } catch (e) {
    parts.push(`(its output could not be read: ${String(e)})`);
  }
  return parts.length > 0 ? `\n${parts.join('\n')}` : '\n(the program printed nothing)';
}
