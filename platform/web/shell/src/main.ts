// Boots the game: services, the module, the renderer, input, then the frame loop.
import './styles/base.css';
import './styles/theme.css';
import './styles/soul.css';
import './styles/achievements.css';
import './styles/debug.css';
import './styles/army.css';
import './styles/upgrades.css';
import './styles/demo.css';
import './styles/artefacts.css';
import './styles/skills.css';
import './styles/shop.css';
import './styles/screens.css';
import './styles/tutorial.css';
import { Host } from './host/Host';
import { Input } from './input/Input';
import { loadModule } from './module';
import { Renderer } from './render/Renderer';
import { createServices } from './services';
import { settings } from './settings';

async function main(): Promise<void> {
  const stage = document.getElementById('stage');
  const overlays = document.getElementById('overlays');
  if (!stage || !overlays) throw new Error('the page has no #stage or #overlays');
  document.documentElement.dataset.thornvale = 'booting';

  const services = createServices(settings, overlays);
  const module = await loadModule({
    services,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
  });
  const renderer = new Renderer(stage, { spriteFolder: settings.spriteFolder });
  const host = new Host(module, renderer);
  // Diagnosis from the browser console and the browser tests.
  Object.assign(window, { thornvale: { host, services, renderer } });

  host.boot();
  if (host.getState() !== 'running') return;
  new Input(stage, host).attach();
  host.onVisibilityChanged((visible) => services.socialSdk.visibilityChanged(visible));
  services.delivery.connect((fn) => host.call(fn));
}

main().catch((e) => {
  document.documentElement.dataset.thornvale = 'failed';
  console.error('Thornvale could not start.', e);
  const stage = document.getElementById('stage');
  if (stage) stage.textContent = 'The game could not start. Reload the page to try again.';
});
