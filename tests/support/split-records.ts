// Records as the desktop host sends a run of them to the page: their heads beside their data.
// The heads are four values per record in turn (its id; its at, or 0 when it is the record
// before's; the places of its dev and its kind among the run's names), then the names.

export interface RecordParts {
  id: string;
  at: string;
  dev: string;
  kind: string;
  data: unknown;
}

/** The heads text of a run of records, as the host writes it. */
export function recordHeads(records: readonly RecordParts[]): string {
  const names: string[] = [];
  const place = (name: string): number => (names.includes(name) ? names.indexOf(name) : names.push(name) - 1);
  const values = records.flatMap((r, i) => [r.id, i > 0 && records[i - 1]!.at === r.at ? 0 : r.at, place(r.dev), place(r.kind)]);
  return JSON.stringify([...values, names]);
}

/** A run of records as the host sends it: `[heads, data, records]`, the data joined by ",\n". */
export function splitRecords(records: readonly RecordParts[]): [string, string, number] {
  return [recordHeads(records), `[${records.map((r) => JSON.stringify(r.data)).join(',\n')}]`, records.length];
}

/** The file lines a run of split records stands for, each with its line feed. */
export function splitRecordLines([headsText, data]: readonly [string, string, number]): string {
  const heads = JSON.parse(headsText) as Array<string | number | string[]>;
  const names = heads.at(-1) as string[];
  let at = '';
  return data.slice(1, -1).split(',\n').map((value, i) => {
    const time = heads[i * 4 + 1]!;
    if (time !== 0) at = time as string;
    const dev = names[heads[i * 4 + 2] as number];
    const kind = names[heads[i * 4 + 3] as number];
    return `{"id":"${heads[i * 4] as string}","at":"${at}","dev":"${dev}","kind":"${kind}","data":${value}}\n`;
  }).join('');
}
