// The label facts shown under the treatment form's product picker.
import { esc } from '../../core/kit/escape';
import { isFemaleDairy } from '../dairy';
import type { LabelProduct } from './types';

/** What the summary needs of the animal being treated. */
export interface SummaryAnimal {
  sex?: string;
  purpose?: string;
}

function warning(html: string): string {
  return `<span class="bad">${html}</span>`;
}

function hiveLine(row: LabelProduct): string {
  const honey = row.honey!;
  if (honey.supers) return 'Honey supers may stay on (Per label).';
  return warning('Honey supers OFF') + ' during treatment' + (honey.wait_after > 0 ? ` and ${esc(honey.wait_after)} days after` : '') + '.';
}

/** The row's summary lines for the animal, joined by line breaks; every value escaped. */
export function labelSummary(row: LabelProduct, animal: SummaryAnimal | null | undefined, labeled: boolean): string {
  const lines: string[] = [];
  lines.push(
    `<b>${esc(row.name)}</b> · ${esc(row.rx)} · ` + (row.label_date ? `label dated ${esc(row.label_date)}, ` : '') +
      `checked ${esc(row.checked)} - <b>Verify the label on your bottle</b>`,
  );
  if (row.note) lines.push(esc(row.note));
  if (row.wd_note) lines.push(`<span class="warn">${esc(row.wd_note)}</span>`);
  if (labeled && row.no_food) lines.push(warning("Label: not for animals intended for food. Don't sell or eat this animal."));
  if (labeled && row.no_lay) lines.push(warning('Label: not for laying birds - no egg time exists.'));
  if (row.label_file) {
    const link = row.source?.startsWith('https://') ? ` · <a href="${esc(row.source)}" data-ext>Open the label</a>` : '';
    lines.push(`Label on file: ${esc(row.label_file)}${link}`);
  }
  if (labeled && row.milk === 'not_lactating') {
    const dairy = isFemaleDairy(animal);
    lines.push(warning('Label: not for lactating dairy animals' + (dairy ? " - She's marked dairy" : '')));
  }
  if (row.honey) lines.push(hiveLine(row));
  if (row.honey?.temp) {
    const ends = row.honey.temp.filter((end) => end !== null);
    lines.push(`Temperature range on the label: ${esc(ends.join('-'))}°F`);
  }
  return lines.join('<br>');
}
