// Where the processing is done: on the farm or at a processor. Each side's fields show only while
// that side is chosen; the fields are the dialog's own (already escaped) markup.
import { $, $$ } from '../../core/kit';

type ProcessingPlace = 'farm' | 'processor';

export function whereChoice(farmFields: string, processorFields: string): string {
  return '<div class="bar" role="radiogroup">' +
    '<label class="chk"><input type="radio" name="pWhere" value="farm" checked> On the farm</label>' +
    '<label class="chk"><input type="radio" name="pWhere" value="processor"> At a processor</label></div>' +
    `<div id="pFarm">${farmFields}</div><div id="pProc" hidden>${processorFields}</div>`;
}

export const readWhere = (root: HTMLElement): ProcessingPlace =>
  $<HTMLInputElement>('input[name="pWhere"]:checked', root)?.value === 'processor' ? 'processor' : 'farm';

function showChosenSide(root: HTMLElement): void {
  const atProcessor = readWhere(root) === 'processor';
  const farm = $('#pFarm', root);
  const proc = $('#pProc', root);
  if (farm) farm.hidden = atProcessor;
  if (proc) proc.hidden = !atProcessor;
}

/** Shows the chosen side's fields now and whenever the choice changes. */
export function wireWhereChoice(root: HTMLElement): void {
  for (const radio of $$<HTMLInputElement>('input[name="pWhere"]', root)) radio.addEventListener('change', () => showChosenSide(root));
  showChosenSide(root);
}
