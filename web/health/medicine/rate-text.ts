// A saved rate in words: "3 mL per 100 lb", "1 mL per kg".
import type { DoseRate } from '../../core/state/types/health';

export function rateText(rate: DoseRate): string {
  return `${rate.amt} ${rate.unit} per ${rate.per === 1 ? '' : `${rate.per} `}${rate.perUnit}`;
}
