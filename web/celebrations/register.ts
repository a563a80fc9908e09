// The celebrations' registrations: the drawn scenes in the kit's registry, the services the chores
// and the kids' home call, and the Settings card of this device's scenes.
import './registry-types';
import { registerCard } from '../core/shell/card-registry';
import { registerService } from '../core/shell/service-registry';
import { celebKit } from './kit/celeb-kit';
import { DRAWN_SCENES } from './scenes/drawn-scenes';
import { celebrate, playCelebration, todaysCelebration } from './catalogue/celebrate';
import { celebCard, wireCelebCard } from './settings/celeb-card';

for (const [key, scene] of Object.entries(DRAWN_SCENES)) celebKit.scenes.set(key, scene);

registerService('celebrate', (pid) => celebrate(pid));
registerService('todaysCelebration', (pid) => todaysCelebration(pid));
registerService('playCelebration', (key, record, pid) => playCelebration(key, record ?? true, pid ?? null));

// Right after "Cheers on this device".
registerCard('settings', { key: 'celebrations', order: 12.5, html: () => celebCard(), wire: (root) => wireCelebCard(root) });
