// The Farm Games set: medals and the finish tape.
import { FONT } from '../kit/style';

export function medalFigure(name: string, fill: string, outline: string, label: string): string {
  return (
    `<g class="${name}">` +
    `<path d="M-7 -16 L0 -2 L7 -16" stroke="#3b82c4" stroke-width="4.5" fill="none"/>` +
    `<path d="M-7 -16 L0 -2 L7 -16" stroke="#e24a3a" stroke-width="1.6" stroke-dasharray="3 3" fill="none"/>` +
    `<circle cx="0" cy="5" r="8" fill="${fill}" stroke="${outline}" stroke-width="1.5"/>` +
    `<text x="0" y="8" text-anchor="middle" fill="${outline}" style="font-family:${FONT};font-weight:900;font-size:9px">${label}</text>` +
    `</g>`
  );
}

/** The finish tape: two red halves meeting at the origin; a broken tape swings them apart about their outer ends. */
export const FINISH_TAPE =
  '<g class="tape"><line class="tapeA" x1="0" y1="-40" x2="0" y2="0" stroke="#e24a3a" stroke-width="4"/>' +
  '<line class="tapeB" x1="0" y1="0" x2="0" y2="40" stroke="#e24a3a" stroke-width="4"/></g>';

/** The tape's halves after a break of progress p (0..1): +70° and −70° about their outer ends. */
export function breakTape(tape: Element | null, p: number): void {
  tape?.querySelector('.tapeA')?.setAttribute('transform', `rotate(${(70 * p).toFixed(1)} 0 -40)`);
  tape?.querySelector('.tapeB')?.setAttribute('transform', `rotate(${(-70 * p).toFixed(1)} 0 40)`);
}
