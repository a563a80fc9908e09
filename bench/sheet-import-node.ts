// Checking a spreadsheet of animals before import: 1,250, 2,500 and 5,000 rows, half naming a dam
// and a sire among the other rows. Every row is looked up through indexes built once per sheet,
// so the time should grow in step with the rows.
import { best } from './timing';
import { rebuildState } from '../web/core/log/rebuild-state';
import { IMPORT_COLUMNS } from '../web/sync/import/import-columns';
import { importRows } from '../web/sync/import/import-rows';

const TODAY = '2026-05-13';

function sheet(rows: number): string[][] {
  const header = [...IMPORT_COLUMNS.animals];
  const at = (name: string): number => header.indexOf(name);
  const out = [header];
  for (let n = 0; n < rows; n += 1) {
    const row = header.map(() => '');
    row[at('Name')] = `Goat ${n}`;
    row[at('Tag / Tattoo')] = `T${n}`;
    row[at('Species')] = 'Goats';
    row[at('Sex')] = n % 2 ? 'Doe' : 'Buck';
    row[at('Born')] = '03/14/2024';
    row[at('Weight')] = '45';
    if (n % 2 && n > 10) {
      row[at('Dam')] = `T${n - 10}`;
      row[at('Sire')] = `Goat ${n - 9}`;
    }
    out.push(row);
  }
  return out;
}

const state = rebuildState([]);
console.log('importRows on an animals sheet (least of 5 rounds):');
for (const rows of [1250, 2500, 5000]) {
  const table = sheet(rows);
  let id = 0;
  const time = best(() => void importRows(state, table, TODAY, () => `u${++id}`), 5);
  console.log(`  ${rows.toLocaleString('en-US')} rows: ${time.toFixed(1)} ms (${(time / rows * 1000).toFixed(1)} µs a row)`);
}
